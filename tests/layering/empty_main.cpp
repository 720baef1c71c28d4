// Nothing runs: the program only shows what its libraries need to link.
int main()
{
    return 0;
}
